vorn_add_test(test_glyphs LABEL unit
    SOURCES test_glyphs.cpp test_glyphs_brand.cpp test_glyphs_icon.cpp
    LIBS vorn_chrome vorn_iconart)
