include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(FILES include/veltrum.h TYPE INCLUDE)
install(TARGETS veltrum EXPORT veltrum INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")

# A host has no dependency of ours to find, so the exported target is the whole package.
set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/veltrum")
install(EXPORT veltrum NAMESPACE veltrum:: FILE veltrumConfig.cmake DESTINATION "${package_dir}")
write_basic_package_version_file(veltrumConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/veltrumConfigVersion.cmake" DESTINATION "${package_dir}")

cmake_path(RELATIVE_PATH CMAKE_INSTALL_PREFIX
  BASE_DIRECTORY "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" OUTPUT_VARIABLE PC_TO_PREFIX)
foreach(dir INCLUDEDIR LIBDIR)
  cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_${dir}
    BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE PREFIX_TO_${dir})
endforeach()
configure_file(cmake/veltrum.pc.in veltrum.pc @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/veltrum.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
