# target_sources(virbo_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/...)
