#!/usr/bin/python3
"""Writes the product's linker script: the linker's own default (`ld --verbose` on standard input)
with the start-up code's small sections (C run-time tables, TLS template, unwind data) folded into
.data. The file aligns every section to 4 KiB so that the archive's section is mapped from the
file; each of those small sections would otherwise take a padded page of its own."""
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
    sys.stdout.write(script[:end] + '\n    . = ALIGN(8);\n' + folded + script[end:])
    return 0


if __name__ == '__main__':
    sys.exit(main())
