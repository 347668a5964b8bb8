# NTL ships no CMake package. This defines the target NTL::NTL.

find_path(NTL_INCLUDE_DIR NTL/GF2EXFactoring.h)
find_library(NTL_LIBRARY ntl)
mark_as_advanced(NTL_INCLUDE_DIR NTL_LIBRARY)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(NTL
  REQUIRED_VARS NTL_LIBRARY NTL_INCLUDE_DIR
  REASON_FAILURE_MESSAGE
    "veltrum needs NTL. Install it (on Debian: libntl-dev), or name its prefix with -DNTL_ROOT=DIR.")

if(NTL_FOUND AND NOT TARGET NTL::NTL)
  find_package(Threads REQUIRED)
  add_library(NTL::NTL UNKNOWN IMPORTED)
  set_target_properties(NTL::NTL PROPERTIES
    IMPORTED_LOCATION "${NTL_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${NTL_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES Threads::Threads)
endif()
