#!/usr/bin/python3
"""Writes the product's linker script: the linker's own default (`ld --verbose` on standard input)
with the start-up code's small sections (C run-time tables, TLS template, unwind data) folded into
.data, each of which would otherwise be padded to a section of its own, and with .data padded so
that the section after it, .rdata with the archive, starts on a 4 KiB page in the file: Wine maps a
section from the file only when it does, and reads it otherwise. The other sections are aligned in
the file only to the file alignment (the one argument, e.g. 512), not each to a page.
Usage: fold_small_sections.py FILE_ALIGNMENT < default-script > script"""
import re
import sys

SECTION = r'\n  {} BLOCK\(__section_alignment__\) :[^\n]*\n  \{{\n(.*?)\n  \}}\n'


def take(script, name):
    """The script without output section NAME, and that section's body."""
    found = re.search(SECTION.format(re.escape(name)), script, re.S)
    if not found:
        sys.exit(f"fold_small_sections: no output section {name} in the linker's default script")
    return script[:found.start()] + '\n' + script[found.end():], found.group(1)


def main():
    # The script stands between two rules of '=' in the linker's verbose output.
    script = sys.stdin.read().split('=' * 50)[1]
    script, crt = take(script, '.CRT')
    script, tls = take(script, '.tls')
    script, unwind = take(script, '.eh_frame')
    # The bounds of the dynamic TLS initialisers (.CRT$XD*) are not named by the default script.
    folded = '\n    . = ALIGN(8);\n'.join([crt + '\n    KEEP (*(SORT(.CRT$XD*)))', tls, unwind])
    data = SECTION.format(re.escape('.data'))
    found = re.search(data, script, re.S)
    if not found:
        sys.exit("fold_small_sections: no output section .data in the linker's default script")
    end = found.end(1)
    # Inside a section '.' is the offset from its start: the headers, .text and .data so far, each
    # rounded to the file alignment, and then the bytes that bring .rdata to a page.
    file_alignment = int(sys.argv[1], 0)
    before_rdata = ' + '.join(f'ALIGN({size}, {file_alignment:#x})' for size in ('SIZEOF_HEADERS', 'SIZEOF(.text)', '.'))
    to_page = f'\n    . = . + ((0x1000 - (({before_rdata}) & 0xfff)) & 0xfff);'
    sys.stdout.write(script[:end] + '\n    . = ALIGN(8);\n' + folded + to_page + script[end:])
    return 0


if __name__ == '__main__':
    sys.exit(main())
