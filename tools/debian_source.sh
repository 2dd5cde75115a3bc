# Fetches the Debian source of a package the Windows build compiles (libjpeg-turbo), for
# tools/windows.sh and tools/lint.sh: sourced, it defines fetch_source and does nothing else.

# fetch_source PACKAGE FOLDER: PACKAGE's source as this machine's Debian release ships it (its
# security and point updates included, as installed), unpacked into FOLDER once with Debian's
# patches applied. apt-get works on lists of its own beside FOLDER: the machine's apt
# configuration stays as it is, and no root is needed.
fetch_source() {
    local package=$1 folder=$2 release keyring work orig debian series name options
    [[ -e "$folder/.fetched" ]] && return 0
    # shellcheck source=/dev/null
    release=$(source /etc/os-release && echo "${VERSION_CODENAME:-}")
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    [[ -f "$keyring" ]] || keyring=""
    mkdir -p "$(dirname "$folder")"
    work=$(mktemp -d "$(dirname "$folder")/fetch.XXXXXX")
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/parts" "$work/download"
    # The mirrors and suites of the machine's own apt sources, whatever their format.
    # shellcheck disable=SC2016 # apt's own placeholders
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
        awk -v r="$release" -v k="$keyring" '
            $2 ~ ("^" r "(-|$)") && $3 == "main" && !seen[$1 " " $2]++ {
                print "deb-src " (k != "" ? "[signed-by=" k "] " : "") $1 " " $2 " main" }' \
            >"$work/sources.list"
    if [[ -z "$release" || ! -s "$work/sources.list" ]]; then
        echo "fetch_source: no apt source of this machine offers Debian '$release' main" >&2
        exit 1
    fi
    apt=(apt-get -q -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts="$work/parts"
        -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache")
    # As root, apt would hand the download to its own user, who may not write into the folder.
    [[ $(id -u) -eq 0 ]] && apt+=(-o APT::Sandbox::User=root)
    echo "Fetching the source of $package from this machine's mirror of $release"
    "${apt[@]}" update >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; exit 1; }
    # Some mirrors serve a source package's tarballs but not its .dsc (this one lacks trixie's
    # libjpeg-turbo_2.1.5-4.dsc), which nothing here needs: apt checks every file it fetches
    # against the release's signed index. So apt's status does not count, the tarballs do.
    (cd "$work/download" && "${apt[@]}" source --download-only "$package") >>"$work/apt.log" 2>&1 ||
        true
    orig=$(find "$work/download" -maxdepth 1 -name "${package}_*.orig.tar.*" ! -name '*.asc')
    debian=$(find "$work/download" -maxdepth 1 -name "${package}_*.debian.tar.*")
    if [[ -z "$orig" || -z "$debian" || "$orig" == *$'\n'* || "$debian" == *$'\n'* ]]; then
        cat "$work/apt.log" >&2
        echo "fetch_source: apt-get source $package did not bring one .orig and one .debian tarball" >&2
        exit 1
    fi
    # Unpacked as dpkg-source -x unpacks the 3.0 (quilt) format: the upstream tree, its debian/
    # folder, and the patches in the order of their series, each -p1 unless the series says.
    rm -rf "$folder"
    mkdir -p "$folder"
    tar -xf "$orig" -C "$folder" --strip-components=1
    tar -xf "$debian" -C "$folder"
    series=$folder/debian/patches/series
    if [[ -f "$series" ]]; then
        while read -r name options; do
            [[ -z "$name" || "$name" == "#"* ]] && continue
            # shellcheck disable=SC2086 # the series' options are words of their own
            patch -d "$folder" -s -f ${options:--p1} <"$folder/debian/patches/$name"
        done <"$series"
    fi
    touch "$folder/.fetched"
    rm -rf "$work"
}
