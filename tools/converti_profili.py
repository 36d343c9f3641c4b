#!/usr/bin/env python3
"""Builds the steel-profile library data/profilib.csv from public dimension tables.

    tools/converti_profili.py CARTELLA_TABELLE [USCITA]

CARTELLA_TABELLE holds laminati.csv (HE, IPE, IPN, UPN, equal angles L: famiglia,
profilo, b, d, h, r, r1, r2, t, tf, tw) and tubi.csv (RHS, SHS, CHS: famiglia, profilo,
h_mm, b_mm, t_mm, r_esterno_mm), all in millimetres. The library has one profile a line:
keyword; name; buckling curve; fifteen dimensions in the family's column order, 0 where
the family has no such column. See data/README.md for the choices made here."""
import csv
import sys


def num(v):
    return float(v) if v not in (None, '') else 0.0


def curva_laminato(h, b, tf):
    # Worst axis of a rolled I or H in steels up to S420: deep sections buckle about
    # their weak axis on curve b, stocky ones on c, very thick flanges on d.
    if h / b > 1.2:
        return 'b' if tf <= 40 else 'c'
    return 'c' if tf <= 100 else 'd'


def laminati(percorso):
    for r in csv.DictReader(open(percorso, encoding='utf-8')):
        fam, nome = r['famiglia'], r['profilo']
        h, b, tw, tf = num(r['h']), num(r['b']), num(r['tw']), num(r['tf'])
        if fam in ('HE', 'IPE', 'IPN'):
            raggio = num(r['r']) or num(r['r1'])
            yield 'H', nome, curva_laminato(h, b, tf), [h, tw, b, tf, b, tf, raggio]
        elif fam == 'UPN':
            yield 'C', nome, 'c', [h, tw, b, tf, num(r['r1'])]
        elif fam == 'L':
            yield 'L', nome, 'b', [h, num(r['t']), b, num(r['r1'])]
        else:
            raise SystemExit(f'famiglia sconosciuta: {fam}')


def tubi(percorso):
    for r in csv.DictReader(open(percorso, encoding='utf-8')):
        fam, nome = r['famiglia'], r['profilo'].replace('_', '.')
        h, b, t = num(r['h_mm']), num(r['b_mm']), num(r['t_mm'])
        # Hot-finished or cold-formed is not known: the less favourable curve c.
        if fam == 'RHS':
            yield 'CAVO_RET', nome, 'c', [h, t, b]
        elif fam == 'SHS':
            yield 'CAVO_QUA', nome, 'c', [h, t]
        elif fam == 'CHS':
            # The section takes the first column as the outer radius of the tube.
            yield 'TUBO', nome, 'c', [h / 2, t]
        else:
            raise SystemExit(f'famiglia sconosciuta: {fam}')


def riga(parola, nome, curva, dimensioni):
    assert ' ' not in nome and ';' not in nome and len(nome) <= 51, nome
    assert all(d >= 0 for d in dimensioni), nome
    valori = (dimensioni + [0.0] * 15)[:15]
    return '; '.join([parola, nome, curva] + ['%6g' % v for v in valori]) + '\n'


def main(cartella, uscita='data/profilib.csv'):
    profili = list(laminati(f'{cartella}/laminati.csv')) + list(tubi(f'{cartella}/tubi.csv'))
    nomi = [p[1] for p in profili]
    assert len(set(nomi)) == len(nomi), 'nomi ripetuti'
    with open(uscita, 'w', encoding='cp1252', newline='\n') as f:
        for p in profili:
            f.write(riga(*p))
    print(f'{len(profili)} profili in {uscita}')


if __name__ == '__main__':
    main(*sys.argv[1:])
