# Drop-down lists, their menus and the info panel, driven with real input through the window system
# layer (QTEST_QPA_MOUSE_HANDLING), so the pop-ups' pointer grab is part of every test.
vorn_add_test(test_popups LABEL gui GUI
    SOURCES test_select.cpp test_menu.cpp test_infopanel.cpp
    LIBS vorn_widgets Qt6::Test)
target_compile_definitions(test_popups PRIVATE QTEST_QPA_MOUSE_HANDLING)
