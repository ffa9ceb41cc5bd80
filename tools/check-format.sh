#!/usr/bin/env bash
# Fails when a C++ source of ours differs from what the repo's .clang-format
# makes of it, and names the files. Usage: tools/check-format.sh [clang-format]
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-clang-format}
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find search text textview window help lessons pi cli tools tests bench -name '*.cpp' -o -name '*.h')
fi
bad=()
for f in "${files[@]}"; do
    "$tool" --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
    printf 'Nicht nach .clang-format formatiert (clang-format -i hilft):\n'
    printf '  %s\n' "${bad[@]}"
    exit 1
fi
echo "${#files[@]} Dateien sind formatiert."
