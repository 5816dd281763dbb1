# shellcheck shell=bash
# The settings the tests run with, read by scripts/test.sh, which exports them and runs the
# tests that draw under the virtual display, and by scripts/unit-shares.sh, which prints them
# in the command that repeats a share.

# The root of the project, from where this file lies.
test_env_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# No sound device, software GL without a shader cache on disk. With no session bus named, the
# D-Bus library SDL uses forks a launcher to find one; a fork from a process whose other
# threads hold the sanitizer allocator's lock can hang the child for ever. A bus address that
# cannot connect fails at once and forks nothing. The leak check reads the project's
# suppressions; undefined behaviour stops the test with its stack.
test_env=(
  ALSOFT_DRIVERS=null
  MESA_SHADER_CACHE_DISABLE=true
  LIBGL_ALWAYS_SOFTWARE=1
  DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/korvanth-test-bus"
  LSAN_OPTIONS="suppressions=$test_env_root/tests/lsan.supp:print_suppressions=0"
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
)

# The virtual display a test that opens a window runs under, a server of its own for each.
xvfb=(xvfb-run -a -s '-noreset -screen 0 1024x768x24 -nolisten tcp')

# The command line that runs the command given with these settings under the virtual display,
# each word quoted where the shell would read it otherwise: pasted into a shell, it runs the
# command as the test command does.
test_env_command() {
  local word words=()
  for word in env "${test_env[@]}" "${xvfb[@]}" "$@"; do
    if [[ $word =~ ^[A-Za-z0-9_./:=,@%+-]+$ ]]; then
      words+=("$word")
    else
      words+=("'${word//\'/\'\\\'\'}'")
    fi
  done
  echo "${words[*]}"
}
