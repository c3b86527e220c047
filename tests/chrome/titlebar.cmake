# Title buttons and the window-system calls. Input goes through the window system layer
# (QTEST_QPA_MOUSE_HANDLING), so releases reach the widget where the press began, as they do for users.
vorn_add_test(test_titlebar LABEL gui GUI
    SOURCES test_winsys.cpp test_titlebutton.cpp
    LIBS vorn_chrome Qt6::Test)
target_compile_definitions(test_titlebar PRIVATE QTEST_QPA_MOUSE_HANDLING)
