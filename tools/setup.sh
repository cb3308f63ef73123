# What ./play.sh and ./test.sh have in common. Sourced with $root set to the project's folder.

# install_packages SECTION...: installs what those sections of packages.txt list and this machine lacks.
install_packages() {
    local wanted missing as_root=()
    wanted=$(awk -v sections=" $* " '
        /^\[/ { listed = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
        listed && /^[a-z]/' "$root/packages.txt")
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; see packages.txt for what the build needs." >&2
        return
    fi
    mapfile -t missing < <(comm -23 <(sort <<<"$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u))
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}"
    else
        echo "Installing with sudo, which may ask for your password: ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: configures the preset the first time, and builds it.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    if [[ -t 1 ]]; then
        ninja -C "$folder" "$@"
    else
        ninja -C "$folder" --quiet "$@"
    fi
}
