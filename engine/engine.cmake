# The engine bridge on yt-dlp: the runner, format selection, loading, the download job and the estimate.
target_sources(${VORN_TARGET} PRIVATE
    text.h text.cpp
    runner.h runner.cpp
    format.h format.cpp
    load.h load.cpp
    estimate.h estimate.cpp
    job.h job.cpp)
