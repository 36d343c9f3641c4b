#!/bin/sh
# Writes data/Valid/ValidQuz.rtf, the validation report the install ships: the reference
# jobs of tests/shell run through the program's calculators, with the values worked by hand
# beside their results. Run it after a change that moves a reference job's numbers (the
# test RelazioneValidazione fails until then).
#
#     tools/genera_validazione.sh [build folder, default build]
set -eu
sorgenti=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$sorgenti/build}" && pwd)
cmake --build "$build" --target test_shell
QUZ_AGGIORNA_ATTESI=1 QT_QPA_PLATFORM=offscreen "$build/tests/test_shell" \
    --gtest_filter='RelazioneValidazione.*' >/dev/null
test -s "$sorgenti/data/Valid/ValidQuz.rtf" || { echo "no report written" >&2; exit 1; }
echo "data/Valid/ValidQuz.rtf written"
