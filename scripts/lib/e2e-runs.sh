# shellcheck shell=bash
# The account an end-to-end stage gives of its runs, read from what ctest printed and from its
# JUnit report. Used by scripts/test.sh; tests/scripts/scripts_test.sh checks it against a
# fixture of both.

# "number<TAB>result<TAB>name" for each try ctest printed, in the order printed; the result is
# Passed, Skipped or Failed (a "***Failed", "***Timeout", "***Exception: ..." or any other end
# but "***Skipped"). ctest ends each try with "Test #N: name ....***Failed" or "....   Passed";
# the name may hold spaces (a parameter's value), so the number keeps two runs apart.
e2e_tries() {
  sed -nE 's/^[ 0-9/]*Test +#([0-9]+): (.*) \.+ *(\*\*\*[A-Za-z]+|Passed).*/\1\t\3\t\2/p' "$1" \
    | awk -F'\t' -v OFS='\t' '
        { $2 = $2 == "Passed" ? "Passed" : $2 == "***Skipped" ? "Skipped" : "Failed"; print }'
}

# "name<TAB>reason" for each run the JUnit report says skipped itself. The report holds each
# run's last try, gtest's output in it: "<file>:<line>: Skipped", then the reason given (an
# empty line when none was), then "[  SKIPPED ]". A reason of several lines is named by its
# first.
e2e_skip_reasons() {
  awk '
    /<testcase / {
      name = ""
      if (match($0, /name="[^"]*"/)) name = substr($0, RSTART + 6, RLENGTH - 7)
      skipped = 0; reason = ""; after = 0
    }
    /<skipped/ { skipped = 1 }
    after && reason == "" { if (/^\[  SKIPPED \]/) after = 0; else if ($0 != "") reason = $0 }
    /: Skipped$/ { after = 1 }
    /<\/testcase>/ {
      if (skipped) printf "%s\t%s\n", name, reason == "" ? "(no reason given)" : reason
      skipped = 0
    }
  ' "$1" | sed -e 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g; s/&amp;/\&/g'
}

# The lines that say which runs passed only at their retry, which failed at both tries, which
# failed once and then skipped themselves, and which skipped themselves at once; the names of
# the first two on their line, each of the last two on a line of its own with the reason it
# gave. A run that failed its first try and skipped its second was not shown to pass: it is
# counted with neither the passed nor the skipped runs, and the function fails when there is
# one. Arguments: ctest's printed output, its JUnit report.
e2e_runs_report() {
  local reasons tries
  reasons=$(mktemp)
  tries=$(mktemp)
  e2e_skip_reasons "$2" >"$reasons"
  e2e_tries "$1" >"$tries"
  # One line a run that did not simply pass: "kind<TAB>name<TAB>reason", by kind and name. A
  # run's tries read as a word of their first letters: "FP" passed at the retry, "FF" failed
  # twice, "FS" failed once and then skipped, "S" skipped at once.
  awk -F'\t' '
    FILENAME == ARGV[1] { reason[$1] = $2; next }
    !($1 in results) { order[++runs] = $1 }
    { results[$1] = results[$1] substr($2, 1, 1); name[$1] = $3 }
    END {
      for (i = 1; i <= runs; i++) {
        n = order[i]; r = results[n]; first = substr(r, 1, 1); last = substr(r, length(r), 1)
        why = (name[n] in reason) ? reason[name[n]] : "(no reason given)"
        if (r == "S") print "4\t" name[n] "\t" why
        else if (first == "F" && last == "S") print "3\t" name[n] "\t" why
        else if (first == "F" && last == "P") print "1\t" name[n]
        else if (last == "F") print "2\t" name[n]
      }
    }
  ' "$reasons" "$tries" | LC_ALL=C sort -t "$(printf '\t')" -k1,1n -k2,2 | awk -F'\t' '
    { count[$1]++; line[$1, count[$1]] = $1 >= 3 ? $2 ": " $3 : $2 }
    END {
      split("passed at the retry|failed twice|failed once, then skipped|skipped themselves",
            label, "|")
      for (kind = 1; kind <= 4; kind++) {
        names = ""
        for (i = 1; kind <= 2 && i <= count[kind]; i++)
          names = names (i > 1 ? ", " : "  (") line[kind, i]
        printf "%-26s %4d%s\n", label[kind], count[kind], names == "" ? "" : names ")"
        for (i = 1; kind >= 3 && i <= count[kind]; i++) print "  " line[kind, i]
      }
      exit (count[3] > 0)
    }
  '
  local rc=$?
  rm -f "$reasons" "$tries"
  return $rc
}
