#!/usr/bin/env bash
# The main job: an artist's whole workflow with Quillmere Morph on the bundled sample
# head (assets/head, six expressions). Builds the plug-in and the stand-in host
# (release), then runs two qmhost processes:
#   1. assets/scenarios/head-workflow.qms: import the meshes, New Morph, capture the
#      original and the targets, record poses, edit weight keys as in the keyframe
#      editor, Animate From KFE Channels, save the scene;
#   2. assets/scenarios/head-reload.qms, in a fresh process on the saved scene: load
#      the set-up through the chooser, check the captions, the weight keys and the
#      recorded animation, save again, export two glTF files, draw a contact sheet.
# Then it checks that the scene saved again is the same file, byte for byte, and
# validates the glTF files. The terminal shows each stage; the full logs and every
# output land in build/demo/. See docs/scenarios.md.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target qm_module qmhost tsxapi >/dev/null

out=build/demo
rm -rf "$out"
mkdir -p "$out"
qmhost=(build/release/bin/qmhost build/release/bin/Qm.tsx)

# Runs one part with its full log in a file; the terminal gets the stages, any
# failure and where the outputs are.
run_part() {
  local log=$1
  shift
  local status=0
  "${qmhost[@]}" "$@" >"$log" 2>&1 || status=$?
  grep -E '^(== |host: wrote|  build/|host: .*:[0-9]+: )' "$log" || true
  if ((status != 0)); then
    echo "demo: qmhost failed (exit status $status); the whole log is $log" >&2
    exit "$status"
  fi
}

echo "== part 1 of 2 (log: $out/workflow-1.log)"
run_part "$out/workflow-1.log" --script assets/scenarios/head-workflow.qms
echo "== part 2 of 2, a fresh qmhost on the saved scene (log: $out/workflow-2.log)"
run_part "$out/workflow-2.log" --scene "$out/head-scene.json" --script assets/scenarios/head-reload.qms

if cmp -s "$out/head-scene.json" "$out/head-scene-reloaded.json"; then
  echo "== the scene saved after loading it again is the same file, byte for byte"
else
  echo "demo: $out/head-scene-reloaded.json differs from $out/head-scene.json" >&2
  exit 1
fi
echo "== the Khronos glTF validator on the exports"
node tools/gltf-validator/validate.js "$out/head-animation.glb" "$out/head-setup.glb"

echo
echo "Done. Outputs in $out/:"
echo "  $out/head-sheet.png        the contact sheet: the original, the six targets, the animated head"
echo "  $out/head-animation.glb    the recorded animation as glTF (morph targets and a weights animation)"
echo "  $out/head-setup.glb        the morph set-up as glTF (the original and six named morph targets)"
echo "  $out/head-scene.json       the scene with the set-up, its weight keys and the recorded vertex keys"
