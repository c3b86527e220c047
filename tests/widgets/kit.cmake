vorn_add_test(test_kit LABEL gui GUI
    SOURCES test_imageops.cpp test_shapes.cpp test_controls.cpp
    LIBS vorn_widgets Qt6::Test)
