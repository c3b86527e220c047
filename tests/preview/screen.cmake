vorn_add_test(test_preview LABEL gui GUI
    SOURCES test_storyboard.cpp test_screen.cpp test_frames.cpp
    LIBS vorn_preview Qt6::Test)
