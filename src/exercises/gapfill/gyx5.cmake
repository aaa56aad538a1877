target_sources(virbo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ex5material.h ${CMAKE_CURRENT_LIST_DIR}/ex5material.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ex5answers.h ${CMAKE_CURRENT_LIST_DIR}/ex5answers.cpp
)
target_sources(virbo_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/gyx5.h ${CMAKE_CURRENT_LIST_DIR}/gyx5.cpp
)
