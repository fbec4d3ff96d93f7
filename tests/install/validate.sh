#!/usr/bin/env bash
# Runs a Debian tool that checks one of the installed files, or reports the test as skipped
# (exit code 77) naming the tool and its package when the machine lacks it.
#   validate.sh status|silent TOOL PACKAGE ARGUMENTS...
# status: the tool's exit code decides; silent: any output (a warning) fails too.
set -uo pipefail
mode=$1 tool=$2 package=$3
shift 3
if ! command -v "$tool" >/dev/null; then
  echo "skipped: $tool is not installed (Debian package $package; scripts/setup installs it)"
  exit 77
fi
output=$("$tool" "$@" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 0 ] || exit 1
[ "$mode" = silent ] && [ -n "$output" ] && exit 1
exit 0
