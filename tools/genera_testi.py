#!/usr/bin/env python3
"""Builds the string tables from an index of numbered texts (number, text, where quoted).

Writes data/strings/quzeto.tsv with every text, and data/strings/pelmarex.tsv with the
texts of the report editor: those whose place in the index contains the marker given as
third argument. Run once; later texts are added to the tables by hand.

    genera_testi.py <index.tsv> <output folder> <marker of the editor's texts>"""
import sys

def esc(t):
    return t.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')

def main(indice, uscita, segno_editor):
    testi, editor, programma = {}, set(), set()
    for riga in open(indice, encoding='utf-8'):
        if riga.startswith('#') or not riga.strip():
            continue
        num, testo, dove, _ = riga.rstrip('\n').split('\t')
        n = int(num)
        testi.setdefault(n, testo)
        parti = dove.split('; ')
        if any(segno_editor in p for p in parti):
            editor.add(n)
        if any(segno_editor not in p for p in parti):
            programma.add(n)
    solo_editor = editor - programma
    with open(f'{uscita}/quzeto.tsv', 'w', encoding='utf-8') as f:
        for n in sorted(testi):
            if n in solo_editor:
                continue
            f.write(f'{n}\t{esc(testi[n])}\n')
    with open(f'{uscita}/pelmarex.tsv', 'w', encoding='utf-8') as f:
        for n in sorted(editor | {10106, 10107, 10108}):
            if n in testi:
                f.write(f'{n}\t{esc(testi[n])}\n')

if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], sys.argv[3])
