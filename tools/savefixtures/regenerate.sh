#!/usr/bin/env bash
# Writes the save fixtures of tests/content/saves with the platform's serializer, which Mono provides (see
# packages.txt here). The zone holds an autumn clock change, so that one date falls in its repeated hour.
set -euo pipefail
cd "$(dirname "$0")/../.."
for tool in mcs mono; do
    command -v "$tool" >/dev/null || { echo "regenerate.sh needs $tool: install tools/savefixtures/packages.txt" >&2; exit 1; }
done
built=$(mktemp -d)
trap 'rm -rf "$built"' EXIT
mcs -nologo -out:"$built/Kelto.exe" tools/savefixtures/*.cs
TZ=Europe/Berlin mono "$built/Kelto.exe" write tests/content/saves
echo "Wrote $(ls tests/content/saves | wc -l) files to tests/content/saves"
