#!/usr/bin/env bash
# Runs the further checks of CI on a fresh, minimal Debian tree (debootstrap, made as
# tests/fresh/fresh_machine.sh makes its trees), Debian 13 (trixie) unless told otherwise: a
# clone of the commit under test, each check one after the other from its top folder, each with
# an empty environment, each installing what it needs. Prints each check's status and time, and
# the end of the output of any that fails; fails if any fails.
#
# Usage: tests/fresh/checks_in_tree.sh [--release NAME] [COMMIT] [FOLDER]
#   NAME    the Debian release of the tree (trixie by default)
#   COMMIT  what to clone (HEAD by default)
#   FOLDER  where the tree is made (build-checks/ by default); emptied first, removed after.
#           The checks' whole output stays in FOLDER.logs/, one file a check.
# Needs root (debootstrap, chroot, mounts), as CI has; elsewhere it goes through sudo.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=SCRIPTDIR/tree.sh
source "$root/tests/fresh/tree.sh"
tree_start "$0" "$@"

# The checks, each a script run with bash and its arguments. The install test tests the package
# of the reproducible package's first build, as CI does here, rather than build one more; where
# the commit has no tests/install/reproducible.sh, it builds its own.
checks=(tools/lint.sh tools/sanitize.sh fuzz/run.sh)
shared_package=build-ci/zuka.deb

release=trixie
if [[ "${1:-}" == --release ]]; then
    release=$2
    shift 2
fi
commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
work=$(readlink -f "${2:-$root/build-checks}")
logs=$work.logs
started=$(date +%s)

tree_label="checks on $release"

# The builds of all the checks stay in the tree together: about 10 GB.
tree_setup "$work" "$commit" 14G
rm -rf "$logs"
mkdir -p "$logs"
say "mirror $tree_mirror (from this machine's apt sources), commit $commit"
tree=$work/$release
tree_base "$release" "$tree"
say "Debian $(cat "$tree/etc/debian_version")"
tree_enter "$tree"

if [[ -f "$tree/root/zuka/tests/install/reproducible.sh" ]]; then
    checks+=("tests/install/reproducible.sh --package-to $shared_package"
        "tests/install/install_test.sh --package $shared_package")
else
    say "tests/install/reproducible.sh: not in this commit"
    checks+=(tests/install/install_test.sh)
fi

failed=()
for check in "${checks[@]}"; do
    script=${check%% *}
    log=$logs/$(basename "$script" .sh).log
    say "$check"
    t0=$SECONDS
    status=0
    tree_run "$tree" "bash $check" "$log" || status=$?
    seconds=$((SECONDS - t0))
    say "$check: status $status after $((seconds / 60)) min $((seconds % 60)) s"
    if ((status != 0)); then
        echo "$tree_label: the end of the output of $check (all of it in $log):" >&2
        tail -n 40 "$log" >&2
        failed+=("$check")
    fi
done
if ((${#failed[@]} > 0)); then
    fail "${#failed[@]} of ${#checks[@]} checks failed (${failed[*]}), in $(($(date +%s) - started)) s in all"
fi
say "all ${#checks[@]} checks passed, in $(($(date +%s) - started)) s in all"
