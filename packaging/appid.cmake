# The desktop id is the maker's web host in reverse order, as desktop
# environments expect ("https://www.example.com" gives com.example.Brisvel),
# so that a build for the real host carries the real id. A host that makes no
# valid id (an address, a single label, nothing) gives the plain "brisvel".
#
#   brisvel_app_id_from_host(id "https://www.example.com")   # com.example.Brisvel
function(brisvel_app_id_from_host out host_url)
    string(TOLOWER "${host_url}" host)
    string(REGEX REPLACE "^[a-z][a-z0-9+.-]*://" "" host "${host}")
    string(REGEX REPLACE "^[^@/]*@" "" host "${host}")
    string(REGEX REPLACE "[:/?#].*$" "" host "${host}")
    string(REGEX REPLACE "\\.$" "" host "${host}")
    string(REGEX REPLACE "^www\\." "" host "${host}")
    if(NOT host MATCHES "^[a-z0-9-]+(\\.[a-z0-9-]+)+$" OR host MATCHES "^[0-9.]+$")
        set(${out} "brisvel" PARENT_SCOPE)
        return()
    endif()
    string(REPLACE "." ";" labels "${host}")
    list(REVERSE labels)
    set(id "")
    foreach(label IN LISTS labels)
        # Elements of a desktop id follow D-Bus name rules: no hyphens, no
        # leading digit.
        string(REPLACE "-" "_" label "${label}")
        if(label MATCHES "^[0-9]")
            set(label "_${label}")
        endif()
        string(APPEND id "${label}.")
    endforeach()
    set(${out} "${id}Brisvel" PARENT_SCOPE)
endfunction()

# The mail host for the package's maintainer field: the same host, as written.
function(brisvel_mail_host out host_url)
    string(REGEX REPLACE "^[a-zA-Z][a-zA-Z0-9+.-]*://" "" host "${host_url}")
    string(REGEX REPLACE "^[^@/]*@" "" host "${host}")
    string(REGEX REPLACE "[:/?#].*$" "" host "${host}")
    string(REGEX REPLACE "^www\\." "" host "${host}")
    set(${out} "${host}" PARENT_SCOPE)
endfunction()
