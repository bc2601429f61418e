# The Debian package: `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr and
# CMAKE_INSTALL_BINDIR=games, as scripts/package does.
# Library dependencies come from dpkg-shlibdeps on the installed program, not from a hand-kept list.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessorumba)
set(CPACK_PACKAGE_VENDOR "Kelvo Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pentomino puzzle game")
set(CPACK_PACKAGE_CONTACT "Kelvo Software <support@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Staged through DESTDIR, so that files written at install time name their installed paths.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.org/tessorumba")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked, so dpkg-shlibdeps cannot see them: Qt finds its display
# plugins by name, and FluidSynth needs a General MIDI soundfont to make any sound.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own dialogs (Yes, No, the file dialog) in the player's language, beside the game's texts;
# without qt6-wayland Qt runs the game under XWayland in a Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | fluid-soundfont-gm, fonts-liberation, qt6-translations-l10n, qt6-wayland")
# The synopsis comes first on its own; these lines follow it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Carry the twelve pentominoes with the mouse onto a target figure, turn and\nmirror them, and cover every square. Thirty-six built-in puzzles on four tabs\nof rising difficulty, an easy mode, music when a puzzle is solved, and a\npuzzle editor for making and saving your own puzzles.")
# Folders as Debian expects them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
