#!/usr/bin/env bash
# Builds the libFuzzer targets with Debian's clang under the address and undefined-behaviour
# sanitizers and runs each for SECONDS (default 20) from its committed corpus. New inputs go to a
# scratch folder; the corpus is only read; an input that fails is kept as BUILD_DIR/crash-* (or
# timeout-*, leak-*). Settings through the environment:
#   BUILD_DIR   where to build (default: build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
if ! command -v clang++ >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang
fi
build_dir="${BUILD_DIR:-build-fuzz}"
jobs="$(nproc 2>/dev/null || echo 2)"
# Warnings are the g++ builds' business: clang warns of other things, and this build is for finding
# crashes. A fixed seed: the same corpus takes the same first steps on every run.
CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARCHLANDS_FUZZ=ON \
  -DMARCHLANDS_SANITIZE=ON -DMARCHLANDS_WERROR=OFF -DMARCHLANDS_TESTS=OFF -DMARCHLANDS_BENCH=OFF \
  ${MARCHLANDS_CMAKE_FLAGS:-}
cmake --build "$build_dir" -j "$jobs" --target scenario_fuzz store_fuzz script_fuzz
artifacts="$(cd "$build_dir" && pwd)/"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
for target in scenario store script; do
  mkdir -p "$scratch/$target"
  echo "== ${target}_fuzz, ${seconds} s"
  "$build_dir/${target}_fuzz" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts" "$scratch/$target" "fuzz/corpus/$target"
done
