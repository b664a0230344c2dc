# Installs the Debian packages the build and the tests need, only those that are missing.
# Sourced by run.sh and test.sh; safe to run again.

marelune_packages=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev
                   libbenchmark-dev fonts-liberation2 locales poppler-utils admesh python3-ezdxf
                   qt6-tools-dev qt6-tools-dev-tools libqt6help6 qt6-translations-l10n
                   desktop-file-utils libxml2-utils dpkg-dev clang)

install_missing_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# The tests read and write numbers under a comma-decimal locale to prove files stay in the C convention.
ensure_french_locale() {
    if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^fr_FR.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
        $sudo locale-gen >/dev/null
    fi
}
