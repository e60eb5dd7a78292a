#!/usr/bin/env bash
# make_sysroot.sh FOLDER PACKAGE...: unpacks the arm64 builds of Debian packages, and all that they need, into a folder.
# Nothing is installed, so this machine's own libraries are left alone.
set -euo pipefail
root=$(readlink -m "$1")
shift
[[ $(cat "$root/packages" 2>/dev/null) != "$*" ]] || exit 0

state=$root/apt
mkdir -p "$state"/{lists,archives}/partial
touch "$state/status"
options=(-qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)"
    -o Dir::State="$state" -o Dir::State::status="$state/status" -o Dir::Cache="$state")
apt-get "${options[@]}" update
apt-get "${options[@]}" install -y --download-only --no-install-recommends libc6-dev libstdc++6 "$@"
for package in "$state"/archives/*.deb; do dpkg-deb --extract "$package" "$root"; done

# Absolute links must lead into the folder, not out of it.
find "$root" -type l -lname '/*' | while read -r link; do
    ln -sfnr "$root$(readlink "$link")" "$link"
done
rm -rf "$state"
echo "$*" >"$root/packages"
