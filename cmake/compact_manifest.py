#!/usr/bin/python3
"""Writes the product's manifest without its comments and the white space between and inside its
tags: the same XML to Windows in fewer bytes. Usage: compact_manifest.py SOURCE OUTPUT"""
import re
import sys


def main():
    text = open(sys.argv[1], encoding='utf-8').read()
    text = re.sub(r'<!--.*?-->', '', text, flags=re.S)
    text = re.sub(r'>\s+<', '><', text.strip())
    text = re.sub(r'\s+', ' ', text)  # inside a tag: one space between attributes
    open(sys.argv[2], 'w', encoding='utf-8', newline='').write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
