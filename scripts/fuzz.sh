#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (the fuzz preset: Clang, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for SECONDS seconds (default 25) from its
# committed corpus, with its dictionary of words (fuzz/dict/), one after the other. Fails when a target crashes, leaks, fails one
# of its checks or hangs; the input is then kept in build/fuzz/failures/ and its path
# printed. Inputs that reach new code go to build/fuzz/corpus/NAME (the committed
# corpus is only read); a later run starts from them too.
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]      e.g. scripts/fuzz.sh 600 scene_file
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-25}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(setup_loader scene_file obj_import automation scenario_script)
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p build/fuzz/failures build/fuzz/logs
failed=()
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  # Named after the length too, so that a short run beside a long one keeps its own.
  log=build/fuzz/logs/$target-${seconds}s.log
  mkdir -p "$corpus"
  # Standard error closed (-close_fd_mask=2): the plug-in's message boxes print there;
  # libFuzzer's and the sanitizers' reports and the targets' failed checks still show.
  status=0
  started=$SECONDS
  # The inputs that once failed are read as corpus too: they run first, under
  # Clang's sanitizers, which catch more than GCC's in the replay tests.
  regressions=()
  if [ -d "fuzz/regressions/$target" ]; then regressions=("fuzz/regressions/$target"); fi
  build/fuzz/fuzz/fuzz_"$target" "$corpus" "fuzz/corpus/$target" "${regressions[@]}" \
    -dict="fuzz/dict/$target.dict" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -close_fd_mask=2 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/failures/$target-" >"$log" 2>&1 ||
    status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corpus_size=$(sed -n 's/.* corp: \([0-9]*\/[0-9A-Za-z]*\).*/\1/p' <<<"$last")
  echo "fuzz $target: $((SECONDS - started)) s, ${execs:-?} inputs (${rate:-?}/s), coverage ${cov:-?} edges, ${features:-?} features, corpus ${corpus_size:-?}"
  if ((status != 0)); then
    echo "FAILED: fuzz $target (status $status); log: $log"
    grep -E 'ERROR|fuzz check failed|strict host|SUMMARY|artifact|Test unit written' "$log" | head -n 20 || true
    failed+=("$target")
  fi
done
if ((${#failed[@]})); then
  echo "fuzzing failed: ${failed[*]}"
  exit 1
fi
