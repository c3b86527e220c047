vorn_add_test(test_anim LABEL gui GUI
    SOURCES test_anim.cpp
    LIBS vorn_widgets Qt6::Test)
