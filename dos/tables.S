// The built-in tables as one block (pack::TableBlock, which the build writes
// into the file TABLE_BLOCK names), in the table segment of dos/dos_exe.ld.
// dos/tables.cpp reads them through FS, each at its offset in the block.
//
// The signature after them makes the executable a template that contentc
// fills with another pack's tables without a compiler: the magic, the file
// offset of the tables (right after the 32-byte header) and their size. The
// layout below is that contract; ship/exe_template.h checks it.

        .section .tables, "a"

        .globl  dos_tables
dos_tables:
        .incbin TABLE_BLOCK
.Ltables_end:
        .ascii  "IVTABLE1"
        .long   32
        .long   .Ltables_end - dos_tables

        .section .note.GNU-stack, "", @progbits
