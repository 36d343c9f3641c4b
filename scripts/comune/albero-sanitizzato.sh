# Sourced by scripts/build-sanitizers and scripts/fuzz: the one build tree both use,
# build-sanitizers/, with AddressSanitizer and UndefinedBehaviorSanitizer.
# With a clang that links libFuzzer the tree is clang's, every library carries the fuzzer's
# coverage as well, and the same objects serve the tests and the fuzz targets. Without one it
# is GCC's, with the sanitizers only. -O1 and line tables only: about a third of the compile
# time of -O2 -g, and a report still names file and line.
cartella=build-sanitizers
clang=${QUZ_CLANG:-clang++-14}
# As scripts/build: ccache shares objects between build trees of any folder.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

haLibFuzzer() {
  local prova
  prova=$(mktemp -d)
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$prova/f.cpp"
  local esito=1
  if command -v "$clang" >/dev/null && "$clang" -fsanitize=fuzzer "$prova/f.cpp" -o "$prova/f" 2>/dev/null; then
    esito=0
  fi
  rm -rf "$prova"
  return $esito
}

# Configures the tree unless it is already configured the same way; a tree configured
# otherwise (another compiler) is started afresh, as CMake cannot change its compiler.
configuraAlberoSanitizzato() {
  local opzioni=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  if haLibFuzzer; then
    opzioni+=(-DCMAKE_CXX_COMPILER="$clang" -DQUZ_FUZZ=ON
              -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG")
  else
    local san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    opzioni+=(-DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
              -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")
  fi
  # Without warnings as errors: the instrumentation makes the compilers warn where the plain
  # build does not, and the plain build of CI already stops on a warning.
  opzioni+=(-DQUZ_WERROR=OFF)
  local firma="${opzioni[*]}"
  if [ -f "$cartella/build.ninja" ] && [ "$(cat "$cartella/.configurazione" 2>/dev/null)" = "$firma" ]; then
    return 0
  fi
  rm -rf "$cartella"
  cmake -S . -B "$cartella" "${opzioni[@]}" >/dev/null
  echo "$firma" >"$cartella/.configurazione"
}
