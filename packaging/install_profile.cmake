# Install step: writes the login-shell script that sets LIB950 to the
# installed kernel library. It goes where GNUInstallDirs puts system
# configuration: /etc/profile.d for the prefix /usr (the Debian package),
# <prefix>/etc/profile.d for any other prefix.
# Set by the including install code: RUZ950_DATADIR, RUZ950_PROFILE_IN,
# RUZ950_BINARY_DIR.
set(RUZ950_LIB950_DIR "${CMAKE_INSTALL_PREFIX}/${RUZ950_DATADIR}/ruz950/lib950")
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(profile_dir "/etc/profile.d")
else()
  set(profile_dir "${CMAKE_INSTALL_PREFIX}/etc/profile.d")
endif()
configure_file("${RUZ950_PROFILE_IN}" "${RUZ950_BINARY_DIR}/profile.d/ruz950.sh" @ONLY)
file(INSTALL DESTINATION "${profile_dir}" TYPE FILE
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  FILES "${RUZ950_BINARY_DIR}/profile.d/ruz950.sh")
