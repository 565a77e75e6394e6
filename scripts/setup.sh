# Shared by scripts/run and scripts/test: installs what the build needs and configures the build.
# Sourced, not run.
set -euo pipefail

TAVEX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TAVEX_BUILD=${TAVEX_BUILD:-$TAVEX_ROOT/build}

# Debian packages of the build, the tests and the outside tools.
TAVEX_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libssl-dev libcurl4-openssl-dev libkrb5-dev openssl zlib1g-dev libjpeg62-turbo-dev libzint-dev
  libgtest-dev libgmock-dev locales
  qpdf poppler-utils xvfb xauth fonts-dejavu-core python3
  openbox x11-utils xdotool
  default-jdk-headless libcore-renderer-java libitext-java
  adwaita-icon-theme
  clang libclang-rt-14-dev
)

tavex_install_packages() {
  local missing=()
  for package in "${TAVEX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  # sudo resets the environment: the setting is passed on the command it runs.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

tavex_build() {
  cmake -S "$TAVEX_ROOT" -B "$TAVEX_BUILD" -G Ninja "$@"
  cmake --build "$TAVEX_BUILD" -j "$(nproc)"
}
