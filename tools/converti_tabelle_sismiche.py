#!/usr/bin/env python3
"""Builds the two binary seismic tables of the install from public CSV tables.

    tools/converti_tabelle_sismiche.py RETICOLO ISOLE COMUNI CARTELLA_USCITA

RETICOLO: the national reference grid (OBJECTID, ID, LON, LAT, then ag in g/10, F0 and
TC* for the return periods 30 ... 2475). ISOLE: the small islands (gruppo, isole, TR,
ag_g10, F0, Tc). COMUNI: the municipalities (regione, sigla, provincia, comune,
zona_sismica, lat, lon). Writes TabCoordGeo.dat (248-byte records) and TabComuni.dat
(80-byte records), little-endian. See data/README.md for the choices made here."""
import csv
import struct
import sys
import unicodedata

PERIODI = (30, 50, 72, 101, 140, 201, 475, 975, 2475)
LUNGHEZZA_NODO = 248
LUNGHEZZA_COMUNE = 80
CAMPO_NOME = 53  # zero-terminated: 52 characters at most


def record_nodo(ident, lon, lat, valori):
    # valori: nine (ag, F0, TC*) triples in the order of PERIODI.
    piatti = [v for terna in valori for v in terna]
    rec = struct.pack('<i12xdd', ident, lon, lat) + struct.pack('<27d', *piatti)
    assert len(rec) == LUNGHEZZA_NODO
    return rec


def nodi_reticolo(percorso):
    for r in csv.DictReader(open(percorso, encoding='utf-8')):
        valori = [(float(r[f'T{t}ag']), float(r[f'T{t}F0']), float(r[f'T{t}Tc']))
                  for t in PERIODI]
        yield record_nodo(int(r['ID']), float(r['LON']), float(r['LAT']), valori)


def nodi_isole(percorso):
    gruppi = {}
    for r in csv.DictReader(open(percorso, encoding='utf-8')):
        gruppi.setdefault(int(r['gruppo']), {})[int(r['TR'])] = (
            float(r['ag_g10']), float(r['F0']), float(r['Tc']))
    for gruppo in sorted(gruppi):
        per_tr = gruppi[gruppo]
        assert sorted(per_tr) == list(PERIODI), f'gruppo {gruppo}: periodi incompleti'
        # Position 0, 0: far from every site, so never a nearest node or a neighbour.
        yield record_nodo(gruppo, 0.0, 0.0, [per_tr[t] for t in PERIODI])


def cp1252(testo):
    # Letters outside Windows-1252 (the Slovene "č") lose their accent.
    try:
        return testo.encode('cp1252')
    except UnicodeEncodeError:
        piano = unicodedata.normalize('NFKD', testo)
        return ''.join(c for c in piano if not unicodedata.combining(c)).encode('cp1252')


def nome_comune(comune, sigla):
    coda = f' ({sigla})'.encode('cp1252')
    nome = cp1252(comune)
    if len(nome) + len(coda) > CAMPO_NOME - 1 and '/' in comune:
        # Bilingual names: the Italian form comes first.
        nome = cp1252(comune.split('/')[0])
    if len(nome) + len(coda) > CAMPO_NOME - 1:
        nome = nome[:CAMPO_NOME - 1 - len(coda)].rstrip()
    return nome + coda


def chiave_ordine(nome):
    piano = unicodedata.normalize('NFKD', nome.decode('cp1252'))
    return (''.join(c for c in piano if not unicodedata.combining(c)).lower(), nome)


def record_comuni(percorso):
    voci = []
    for r in csv.DictReader(open(percorso, encoding='utf-8')):
        voci.append((nome_comune(r['comune'], r['sigla']), float(r['lon']), float(r['lat'])))
    nomi = [v[0] for v in voci]
    assert len(set(nomi)) == len(nomi), 'nomi di comune ripetuti'
    for nome, lon, lat in sorted(voci, key=lambda v: chiave_ordine(v[0])):
        rec = bytes(11) + nome.ljust(CAMPO_NOME, b'\0') + struct.pack('<dd', lon, lat)
        assert len(rec) == LUNGHEZZA_COMUNE
        yield rec


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    reticolo, isole, comuni, uscita = sys.argv[1:]
    uscita = uscita.rstrip('/') + '/'
    with open(uscita + 'TabCoordGeo.dat', 'wb') as f:
        for rec in nodi_isole(isole):
            f.write(rec)
        for rec in nodi_reticolo(reticolo):
            f.write(rec)
    with open(uscita + 'TabComuni.dat', 'wb') as f:
        for rec in record_comuni(comuni):
            f.write(rec)


if __name__ == '__main__':
    main()
