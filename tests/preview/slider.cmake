vorn_add_test(test_slider LABEL gui GUI
    SOURCES test_slider.cpp test_cutrange.cpp
    LIBS vorn_preview Qt6::Test)
