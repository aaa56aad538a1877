target_sources(virbo_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/gyx6.h ${CMAKE_CURRENT_LIST_DIR}/gyx6.cpp
)
