vorn_add_test(test_preview LABEL gui GUI
    SOURCES test_storyboard.cpp test_screen.cpp test_frames.cpp test_frames_site.cpp
    LIBS vorn_preview vorn_test_site Qt6::Test)
