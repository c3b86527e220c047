# The loopback HTTP(S) server helper joins the shared test support library.
pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
find_package(OpenSSL REQUIRED)
target_sources(vorn_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/http_server.h
                                         ${CMAKE_CURRENT_LIST_DIR}/http_server.cpp)
target_link_libraries(vorn_test_support PUBLIC PkgConfig::CPPHTTPLIB OpenSSL::SSL OpenSSL::Crypto)
