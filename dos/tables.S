// The built-in tables as the content compiler writes them (content/*.bin in
// the build tree), in the table segment of dos/dos_exe.ld. Each label is the
// table's offset in that segment; dos/tables.cpp reads them through FS.
//
// The signature after them makes the executable a template that contentc
// fills with another pack's tables without a compiler: the magic, the file
// offset of the tables (right after the 32-byte header) and their size. The
// layout below is that contract; ship/exe_template.h checks it.

        .section .tables, "a"

        .macro  table label, file, size
        .globl  \label
\label:
        .incbin "\file"
        .if     . - \label - \size
        .error  "\file does not hold \size bytes"
        .endif
        .endm

        table   dos_page_store,        "pagestore.bin",  26880
        table   dos_background_screen, "background.bin",  4800
        table   dos_credits_screen,    "credits.bin",      752
        table   dos_font_data,         "font.bin",        4096
        table   dos_logo_image,        "logo.bin",       17864
        table   dos_logo_palette,      "logopal.bin",      768

.Ltables_end:
        .ascii  "IVTABLE1"
        .long   32
        .long   .Ltables_end - dos_page_store

        .section .note.GNU-stack, "", @progbits
