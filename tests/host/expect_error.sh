#!/usr/bin/env bash
# Runs zlhost with the given arguments and passes when it fails cleanly: exit status 1 or
# 2 (not a signal), nothing on standard output, one line on standard error.
set -u
stderr=$(mktemp)
stdout=$("$@" 2>"$stderr")
status=$?
lines=$(wc -l <"$stderr")
message=$(cat "$stderr")
rm -f "$stderr"
if [ "$status" -ne 1 ] && [ "$status" -ne 2 ]; then echo "exit status $status; expected 1 or 2"; exit 1; fi
if [ -n "$stdout" ]; then echo "unexpected output: $stdout"; exit 1; fi
if [ "$lines" -ne 1 ] || [[ "$message" != zlhost:* ]]; then echo "expected one 'zlhost:' line, got: $message"; exit 1; fi
echo "ok: $message"
