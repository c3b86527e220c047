vorn_add_test(test_titlebar LABEL gui GUI
    SOURCES test_winsys.cpp
    LIBS vorn_chrome Qt6::Test)
