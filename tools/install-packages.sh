#!/usr/bin/env bash
# Installs the Debian packages that are missing: those the game needs, and with "test" or "tidy" also those tools.
set -euo pipefail

packages=(
  clang-19 lld-19 cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev libgl1 libegl1 libgl1-mesa-dri fonts-noto-cjk
  libbox2d-dev libglm-dev nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev libssl-dev ca-certificates
  python3 python3-numpy python3-pil librsvg2-bin vorbis-tools
  libgtest-dev libgmock-dev libcpp-httplib-dev
)
case ${1:-} in
  test) packages+=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 xvfb xauth xdotool) ;;
  tidy) packages+=(clang-tidy-19) ;;
esac

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
