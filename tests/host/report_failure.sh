#!/usr/bin/env bash
# A failing scenario's report: the run still writes it, the dialog stands under the step
# that opened it, the step that failed inside the dialog is marked with the failure under
# it, and the texts are escaped.
# Usage: report_failure.sh ZLHOST SCENARIO WORKDIR
set -euo pipefail
zlhost=$1 scenario=$2 workdir=$3
rm -rf "$workdir"
mkdir -p "$workdir"
status=0
"$zlhost" run --report "$workdir/report" "$scenario" >"$workdir/out" 2>"$workdir/errors" || status=$?
page=$workdir/report/index.html
fail() { echo "$1"; cat "$page"; exit 1; }
[ "$status" -eq 1 ] || fail "zlhost run exited $status, not 1"
grep -q "^report: $workdir/report/index.html$" "$workdir/out" || fail "the run did not say where the report is"
grep -qF '<h1>Scenarios on linux: 1, passed 0, failed 1, skipped 0</h1>' "$page" || fail "no summary of the run"
grep -qF '<td class="line">8</td><td class="step"><code>click IDC_JOB_TYPE_SECURE</code></td><td><pre>-&gt; dialog 202 IDD_JOB_PIN' "$page" ||
  fail "the dialog is not shown under the step that opened it"
grep -qF '<tr class="in-dialog failed"><td class="line">6</td><td class="step"><code>expect text IDC_JOB_NAME_EDIT &quot;&lt;i&gt;Q4&lt;/i&gt;&quot;</code>' "$page" ||
  fail "the failed step inside the dialog is not marked"
grep -qF '<pre class="failure">expected text &quot;&lt;i&gt;Q4&lt;/i&gt;&quot; in control 1006 IDC_JOB_NAME_EDIT, found &quot;&lt;b&gt;Q4&lt;/b&gt;&quot;</pre>' "$page" ||
  fail "the failure is not shown under its step"
if grep -qF '<b>Q4' "$page"; then fail "a text of the scenario reached the page unescaped"; fi
echo "the failed step is marked in $page"
