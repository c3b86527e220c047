vorn_add_test(test_engine LABEL engine TIMEOUT 900
    SOURCES
        engine_env.h engine_env.cpp
        test_format.cpp
        test_load.cpp
        test_runner.cpp
        test_estimate.cpp
        test_job.cpp
        test_site.cpp
    LIBS vorn_engine vorn_test_site)
