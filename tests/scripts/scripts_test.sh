#!/usr/bin/env bash
# Checks the test command's own scripts without building the game: how an end-to-end stage
# counts its runs (from a fixture of ctest's output and JUnit report), how scripts/unit-shares.sh
# deals the unit tests out and the command it prints to repeat a share (against a stand-in test
# program), and that the README's prose keeps within 100 characters a line. Prints what differs
# and fails when anything does.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here="$root/tests/scripts"
source "$root/scripts/lib/test-env.sh"
source "$root/scripts/lib/e2e-runs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Fails the check named by $1 when $2 (what came) is not $3 (what was wanted).
expect_same() {
  [ "$2" == "$3" ] && return
  echo "scripts' checks: $1:"
  diff <(echo "$3") <(echo "$2") | sed -n 's/^</  wanted:/p; s/^>/  came:  /p'
  failures=$((failures + 1))
}
# Fails the check named by $1 when $2 does not hold the text $3.
expect_in() {
  [[ $2 == *"$3"* ]] && return
  echo "scripts' checks: $1: no \"$3\" in:"
  sed 's/^/  /' <<< "$2"
  failures=$((failures + 1))
}

# --- End-to-end runs: the fixture is what ctest printed and reported for runs of gtest tests
# with --repeat until-pass:2, one of each kind: passed; failed, then passed; failed twice;
# failed, then skipped; skipped with no reason; skipped with a reason (marked up in the report);
# and two runs of one parameterised test whose names differ only after a space, one failed and
# then passed, the other failed and then skipped.
report=$(e2e_runs_report "$here/fixtures/e2e-retries.log" "$here/fixtures/e2e-retries.xml")
report_rc=$?
param='Files/ParamTest.FailsOnce/20-byte object'
expect_same "the end-to-end runs counted by kind" "$report" "\
passed at the retry           2  ($param <01-00 00-00 02-00 00-00 03-00 00-00 04-00 00-00 05-00 00-00>, RunTest.FailsThenPasses)
failed twice                  1  (RunTest.FailsTwice)
failed once, then skipped     2
  $param <02-00 00-00 03-00 00-00 04-00 00-00 05-00 00-00 06-00 00-00>: no door linked to a wall trap within reach on three levels
  RunTest.FailsThenSkips: the monsters held the way to the door
skipped themselves            2
  RunTest.SkipsWithReason: this machine has a sound card & <more> \"quoted\"
  RunTest.SkipsWithoutReason: (no reason given)"
expect_same "a run that failed once and then skipped fails the stage" "$report_rc" 1
# Without such a run the report passes.
grep -vE 'Test #[48]:' "$here/fixtures/e2e-retries.log" >"$work/no-fails-then-skips.log"
e2e_runs_report "$work/no-fails-then-skips.log" "$here/fixtures/e2e-retries.xml" >/dev/null
expect_same "a report with no run that failed once and then skipped passes" "$?" 0

# --- Unit shares, against a stand-in for the test program that lists and runs its tests as
# gtest does, a filter read from a flag file or the command line (an empty one chooses every
# test). Its test Display.NeedsDisplay passes only with a display and the test command's settings.
fake_build="$work/build"
mkdir -p "$fake_build/tests"
cat >"$fake_build/tests/korvanth_tests" <<EOF
#!/usr/bin/env bash
settings="$root/scripts/lib/test-env.sh"
EOF
cat >>"$fake_build/tests/korvanth_tests" <<'EOF'
names=(Alpha.Opens Alpha.Reads Alpha.Writes Alpha.Refuses Alpha.Keeps Beta.Walks Beta.Strikes
       Beta.Dies Beta.Casts Files/Gamma.Reads/0 Files/Gamma.Reads/1 Files/Gamma.Reads/2
       Delta/0.Sorts Delta/1.Sorts HeroPosesGlTest.Strikes HeroPosesGlTest.Casts
       Display.NeedsDisplay)
filter='*' list=0
for arg; do
  case $arg in
    --gtest_list_tests) list=1 ;;
    --gtest_filter=*) filter=${arg#--gtest_filter=} ;;
    --gtest_flagfile=*)
      read -r filter <"${arg#--gtest_flagfile=}"
      filter=${filter#--gtest_filter=}
      ;;
  esac
done
positive=${filter%%-*} negative=
[[ $filter == *-* ]] && negative=${filter#*-}
[ -n "$positive" ] || positive='*'
matches() {
  local pattern patterns
  IFS=: read -ra patterns <<< "$2"
  for pattern in "${patterns[@]}"; do [[ $1 == $pattern ]] && return 0; done
  return 1
}
chosen=()
for name in "${names[@]}"; do
  matches "$name" "$positive" || continue
  [ -n "$negative" ] && matches "$name" "$negative" && continue
  chosen+=("$name")
done
if [ "$list" -eq 1 ]; then
  # A typed suite's line and a parameterised test's line end with a comment, as gtest's do.
  suite=
  for name in "${chosen[@]}"; do
    if [ "${name%%.*}" != "$suite" ]; then
      suite=${name%%.*}
      [[ $suite == Delta* ]] && echo "$suite.  # TypeParam = int" || echo "$suite."
    fi
    [[ $suite == */Gamma ]] && echo "  ${name#*.}  # GetParam() = 3" || echo "  ${name#*.}"
  done
  exit 0
fi
failed=0
for name in "${chosen[@]}"; do
  [ "$name" == Display.NeedsDisplay ] || continue
  source "$settings"
  for setting in "${test_env[@]}"; do
    variable=${setting%%=*}
    [ "${!variable:-}" == "${setting#*=}" ] || failed=1
  done
  [ -n "${DISPLAY:-}" ] || failed=1
  [ "$failed" -eq 0 ] || echo "[  FAILED  ] $name: no display or not the test command's settings"
done
echo "[  PASSED  ] $((${#chosen[@]} - failed)) tests."
exit "$failed"
EOF
chmod +x "$fake_build/tests/korvanth_tests"
unit_tests=15
settings=("${test_env[@]}" DISPLAY=:the-stand-in-needs-none)
# Without the settings: every name they set, and the display, taken away.
unset_settings=(-u DISPLAY)
for setting in "${test_env[@]}"; do unset_settings+=(-u "${setting%%=*}"); done

# Dealt out by a few seeds into one share or a few, the shares run every test once.
for case in "1 1" "3 48271" "4 99999"; do
  read -r shares seed <<< "$case"
  out=$(env "${settings[@]}" "$root/scripts/unit-shares.sh" "$fake_build" "$shares" "$seed" 2>&1)
  rc=$?
  ran=$(sed -nE 's/^unit tests, share [0-9]+ of [0-9]+: ([0-9]+) passed$/\1/p' <<< "$out" \
    | awk '{ sum += $1 } END { print sum + 0 }')
  expect_same "$shares shares of seed $seed run" "$rc $ran" "0 $unit_tests"
  [ "$rc" -eq 0 ] || sed 's/^/  /' <<< "$out"
done

# More shares than tests: a share with no test would have an empty filter, which runs every
# test, and the shares' check says so before any runs.
out=$(env "${settings[@]}" "$root/scripts/unit-shares.sh" "$fake_build" 16 5 2>&1)
expect_same "more shares than tests fail" "$?" 1
expect_in "more shares than tests" "$out" "the 16 shares do not hold every test once"
expect_in "more shares than tests" "$out" "held twice or not a test: Alpha.Opens"

# Run without a display, the share that holds Display.NeedsDisplay fails; the command printed
# to repeat it, pasted into a shell as it stands, runs that share as the test command would, and
# it passes.
out=$(cd "$work" && env "${unset_settings[@]}" "$root/scripts/unit-shares.sh" "$fake_build" 3 11 \
  2>&1)
expect_same "a share without its display fails" "$?" 1
repeat=$(grep -A1 'failed or ran no test' <<< "$out" | tail -1)
expect_in "the command that repeats a share" "$repeat" "xvfb-run"
again=$(cd "$work" && env "${unset_settings[@]}" bash -c "$repeat" 2>&1)
expect_same "the printed command repeats the share as the stage runs it" "$?" 0
expect_in "the repeated share" "$again" "[  PASSED  ] "

# --- The README: prose keeps within 100 characters a line; table rows and commands may run on.
long=$(awk 'length > 100 && !/^\|/ && !/^    / { print FNR ": " length " characters" }' \
  "$root/README.md")
expect_same "README.md's prose lines over 100 characters" "$long" ""

[ "$failures" -eq 0 ] && echo "scripts' checks: all passed"
exit $((failures > 0))
