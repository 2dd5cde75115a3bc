#!/usr/bin/env bash
# Static checks of every C++ source of the game, its tests, benchmarks, fuzz targets and artwork
# generator: clang-tidy with the project's .clang-tidy files, then cppcheck. Any finding fails.
# The compile commands come from build-lint/, configured like build/ with the benchmarks on, from
# build-lint/fuzz/ for the fuzz targets, which only clang builds, for the sources only Windows
# builds from a Windows test tree configured with the cross-compiler (that of
# tools/windows.sh --test, build-win-test/, where it has been configured, else
# build-lint/windows/), and from build-lint/web/, configured with emscripten, for the sources only
# the web page builds. Nothing of the game is compiled: only the key helper of the desktops'
# tests, whose protocol header wayland-scanner writes at build time, and, once, the libjpeg-turbo
# and GoogleTest of build-lint/windows/ and the libjpeg-turbo of build-lint/web/, which their
# configures build.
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
# shellcheck source=tools/debian_source.sh
source "$root/tools/debian_source.sh"
# The Windows test build's configure has built its libjpeg-turbo and GoogleTest already, half a
# minute or more on a small machine; configured again here, it lists the sources as they are now.
windows=$root/build-win-test
if [[ -f "$windows/CMakeCache.txt" ]] &&
    grep -q '^CMAKE_TOOLCHAIN_FILE:.*=.*mingw' "$windows/CMakeCache.txt"; then
    cmake -S "$root" -B "$windows" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
else
    windows=$build/windows
    fetch_source libjpeg-turbo "$windows/_deps/libjpeg-turbo-src"
    cmake -S "$root" -B "$windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUKA_BUILD_TESTS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        >/dev/null
fi
echo "lint: the Windows sources as $windows compiles them"
fetch_source libjpeg-turbo "$build/web/_deps/libjpeg-turbo-src"
NODE_PATH=/usr/share/nodejs emcmake cmake -S "$root" -B "$build/web" -DCMAKE_BUILD_TYPE=Release \
    -DZUKA_BUILD_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DZUKA_TURBOJPEG_SOURCE_DIR="$build/web/_deps/libjpeg-turbo-src" >/dev/null

# One compile command for each source of the project, generated files (Qt's resource code)
# left out; fails when a source is in no database, as it would then go unchecked.
mkdir -p "$build/lint/cppcheck" "$build/lint/cppcheck-windows" "$build/lint/cppcheck-web" \
    "$build/lint/linux" "$build/lint/windows" "$build/lint/web"
python3 - "$root" "$build" "$windows" "${folders[@]}" <<'EOF'
import functools, json, os, pathlib, shlex, subprocess, sys

root, build, windows_build = (pathlib.Path(a) for a in sys.argv[1:4])
folders = sys.argv[4:]
windows_only = ("toolkit/win32/", "tests/support/win32/", "tests/unit/win32/",
                "tests/e2e/win32/", "app/win32/")
web_only = ("toolkit/web/", "tests/support/web/", "app/web/")


def platform_of(source):
    relative = source.relative_to(root).as_posix()
    return ("windows" if relative.startswith(windows_only) else
            "web" if relative.startswith(web_only) else "linux")


# clang-tidy parses the web sources as em++ compiles them: clang's own driver, given the flags
# that em++ adds (the wasm target, emscripten's sysroot). Without wasm's atomics clang makes no
# static thread-safe, and bugprone-dynamic-static-initializers then takes every header's global
# for one initialized at run time; with them the check sees the code as the other platforms do.
@functools.cache
def web_arguments():
    shown = subprocess.run(["em++", "--cflags"], check=True, capture_output=True, text=True,
                           env=dict(os.environ, NODE_PATH="/usr/share/nodejs")).stdout
    return [flag for flag in shlex.split(shown) if flag != "-fno-threadsafe-statics"] + [
        "-matomics", "-mbulk-memory"]


# clang-tidy parses the Windows sources as clang compiles for mingw-w64, with the cross-compiler's
# own C++ and C headers. Clang's own search for them depends on its release (clang 14 misses a
# GCC folder named with its thread model, 12-posix, and falls back on the build machine's
# /usr/include), so the folders are those the cross-compiler names, in its order, with clang's
# built-in headers in place of GCC's own (include, include-fixed), which only GCC can read.
@functools.cache
def windows_arguments(compiler):
    shown = subprocess.run([compiler, "-x", "c++", "-E", "-v", os.devnull], check=True,
                           capture_output=True, text=True).stderr.splitlines()
    folders = [os.path.realpath(line.strip()) for line in
               shown[shown.index("#include <...> search starts here:") + 1:
                     shown.index("End of search list.")]]
    own = {os.path.realpath(subprocess.run([compiler, f"-print-file-name={name}"], check=True,
                                           capture_output=True, text=True).stdout.strip())
           for name in ("include", "include-fixed")}
    first = min(i for i, folder in enumerate(folders) if folder in own)
    return (["--target=x86_64-w64-mingw32", "-nostdlibinc"] +
            [f"-isystem{f}" for f in folders[:first]] +
            [f"-idirafter{f}" for f in folders[first:] if f not in own])


commands, seen = [], set()
platforms = {"linux": [], "windows": [], "web": []}
for database in (build / "compile_commands.json", build / "fuzz" / "compile_commands.json",
                 windows_build / "compile_commands.json",
                 build / "web" / "compile_commands.json"):
    tree = ("windows" if database.parent == windows_build else
            "web" if database.parent == build / "web" else "linux")
    for entry in json.loads(database.read_text()):
        source = pathlib.Path(entry["directory"], entry["file"]).resolve()
        if (source.is_relative_to(build) or source.is_relative_to(windows_build) or
                not source.is_relative_to(root) or source in seen):
            continue
        # The Windows and web trees give only the sources that the Linux build does not compile.
        if platform_of(source) != tree:
            continue
        seen.add(source)
        entry = dict(entry, file=str(source))
        platforms[tree].append(entry)
        if tree != "linux":
            arguments = entry.get("arguments") or shlex.split(entry["command"])
            entry = {key: value for key, value in entry.items() if key != "command"}
            if tree == "windows":
                entry["arguments"] = (arguments[:1] + windows_arguments(arguments[0]) +
                                      arguments[1:])
            else:
                entry["arguments"] = ["clang++"] + web_arguments() + arguments[1:]
        commands.append(entry)
# run-clang-tidy takes the files in this order: the slowest (tests) first, the artwork generator,
# which includes no Qt, last, so that no job is left running alone at the end.
commands.sort(key=lambda e: (0 if "/tests/" in e["file"] else 2 if "/tools/" in e["file"] else 1))
(build / "lint" / "compile_commands.json").write_text(json.dumps(commands, indent=1))
# cppcheck reads each platform's commands as the compiler's, with a platform of its own.
for platform, entries in platforms.items():
    (build / "lint" / platform / "compile_commands.json").write_text(json.dumps(entries, indent=1))

listed = subprocess.run(["git", "-C", str(root), "ls-files", "--cached", "--others",
                         "--exclude-standard", "--", *(f"{f}/*.cpp" for f in folders)],
                        check=True, capture_output=True, text=True).stdout.split()
missing = [f for f in listed if (root / f).resolve() not in seen]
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
# The Windows sources with cppcheck's model of the Windows API and its 64-bit sizes (a long of 32
# bits), each platform with a results folder of its own.
for platform in linux windows web; do
    if [[ $platform == windows ]]; then
        settings=(--library=windows --platform=win64
            --cppcheck-build-dir="$build/lint/cppcheck-windows")
    elif [[ $platform == web ]]; then
        # wasm32: 32-bit pointers and longs.
        settings=(--platform=unix32 --cppcheck-build-dir="$build/lint/cppcheck-web")
    else
        settings=(--cppcheck-build-dir="$build/lint/cppcheck")
    fi
    if ! cppcheck --project="$build/lint/$platform/compile_commands.json" -j "$jobs" --quiet \
        --enable=warning,performance,portability --std=c++20 --library=googletest \
        "${settings[@]}" --error-exitcode=1 --inline-suppr --suppress=missingIncludeSystem \
        --suppressions-list="$root/tools/cppcheck.supp" \
        --template='{file}:{line}:{column}: {severity}: {message} [{id}]'; then
        status=1
    fi
done

if ((status != 0)); then
    echo "lint: findings above" >&2
fi
exit "$status"
