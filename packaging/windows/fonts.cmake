# The faces the program draws with on Windows, from Debian's font packages: Liberation Sans
# and Serif as the layouts use them (upright and bold, and the serif's italic of the About
# box), and DejaVu Sans, the face of menus and message boxes, upright and bold (message box
# titles are measured in bold). Other styles are never drawn, so they are not shipped.
# Included by the Windows build, and run on its own (cmake -P) before Qt for Windows is made,
# so that a missing package is named at once rather than after that build.
set(virbo_font_packages fonts-liberation2 fonts-dejavu-core)
set(virbo_fonts_fonts-liberation2 LiberationSans-Regular.ttf LiberationSans-Bold.ttf
    LiberationSerif-Regular.ttf LiberationSerif-Bold.ttf LiberationSerif-Italic.ttf)
set(virbo_font_folder_fonts-liberation2 /usr/share/fonts/truetype/liberation2)
set(virbo_fonts_fonts-dejavu-core DejaVuSans.ttf DejaVuSans-Bold.ttf)
set(virbo_font_folder_fonts-dejavu-core /usr/share/fonts/truetype/dejavu)

set(VIRBO_FONTS)
foreach(package IN LISTS virbo_font_packages)
    foreach(file IN LISTS virbo_fonts_${package})
        set(path ${virbo_font_folder_${package}}/${file})
        if(NOT EXISTS ${path})
            message(FATAL_ERROR "${path} is missing: install the package ${package}")
        endif()
        list(APPEND VIRBO_FONTS ${path})
    endforeach()
endforeach()
