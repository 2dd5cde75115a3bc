#!/usr/bin/env bash
# Static checks of every C++ source of the game, its tests, benchmarks, fuzz targets and artwork
# generator: clang-tidy with the project's .clang-tidy files, then cppcheck. Any finding fails.
# The compile commands come from build-lint/, configured like build/ with the benchmarks on, and
# from build-lint/fuzz/ for the fuzz targets, which only clang builds. Nothing of the game is
# compiled: only the key helper of the desktops' tests, whose protocol header wayland-scanner
# writes at build time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZUKA_LINT_BUILD_DIR:-$root/build-lint}
jobs=${ZUKA_LINT_JOBS:-$(nproc)}
folders=(app game view toolkit tests bench fuzz tools/artgen)

bash "$root/tools/setup.sh" lint

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUKA_BUILD_BENCHMARKS=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake -S "$root/fuzz" -B "$build/fuzz" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" --target zuka_fake_input >/dev/null

# One compile command for each source of the project, generated files (Qt's resource code)
# left out; fails when a source is in no database, as it would then go unchecked.
mkdir -p "$build/lint/cppcheck"
python3 - "$root" "$build" "${folders[@]}" <<'EOF'
import json, pathlib, subprocess, sys

root, build, folders = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3:]
commands, seen = [], set()
for database in (build / "compile_commands.json", build / "fuzz" / "compile_commands.json"):
    for entry in json.loads(database.read_text()):
        source = pathlib.Path(entry["directory"], entry["file"]).resolve()
        if source.is_relative_to(build) or not source.is_relative_to(root) or source in seen:
            continue
        seen.add(source)
        commands.append(dict(entry, file=str(source)))
# run-clang-tidy takes the files in this order: the slowest (tests) first, the artwork generator,
# which includes no Qt, last, so that no job is left running alone at the end.
commands.sort(key=lambda e: (0 if "/tests/" in e["file"] else 2 if "/tools/" in e["file"] else 1))
(build / "lint" / "compile_commands.json").write_text(json.dumps(commands, indent=1))

listed = subprocess.run(["git", "-C", str(root), "ls-files", "--cached", "--others",
                         "--exclude-standard", "--", *(f"{f}/*.cpp" for f in folders)],
                        check=True, capture_output=True, text=True).stdout.split()
# The Windows build's own sources compile only with its cross-compiler, which this Linux build
# does not use; they are built with -Wall -Wextra there.
windows_only = ("toolkit/win32/", "tests/support/win32/", "tests/unit/win32/", "app/main_windows.cpp")
missing = [f for f in listed
           if (root / f).resolve() not in seen and not f.startswith(windows_only)]
if missing:
    sys.exit("lint: no compile command for " + ", ".join(missing))
EOF

status=0

echo "clang-tidy ($jobs at a time)"
# run-clang-tidy prints each command line (clang-tidy 19 with its progress before it), colours
# and clang's count of the warnings it kept quiet (those in Qt's and the system's headers); only
# the findings are kept.
if ! run-clang-tidy -p "$build/lint" -j "$jobs" -quiet "^$root/" 2>&1 |
    sed -e 's/\x1b\[[0-9;]*m//g' -e '/^[^ ]*clang-tidy[^ ]* --use-color /d' \
        -e '/^\[ *[0-9]*\/[0-9]*\]\[[0-9.]*s\] [^ ]*clang-tidy/d' \
        -e '/^Running clang-tidy for [0-9]* files/d' -e '/^[0-9]* warnings\? generated\.$/d'; then
    status=1
fi

echo "cppcheck"
if ! cppcheck --project="$build/lint/compile_commands.json" -j "$jobs" --quiet \
    --enable=warning,performance,portability --std=c++20 --library=googletest \
    --error-exitcode=1 --inline-suppr --suppress=missingIncludeSystem \
    --suppressions-list="$root/tools/cppcheck.supp" --cppcheck-build-dir="$build/lint/cppcheck" \
    --template='{file}:{line}:{column}: {severity}: {message} [{id}]'; then
    status=1
fi

if ((status != 0)); then
    echo "lint: findings above" >&2
fi
exit "$status"
