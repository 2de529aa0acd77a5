// Program start of a DOS .EXE built by g++ -m16.
//
// DOS enters with CS:IP and SS:SP from the MZ header (dos/dos_exe.ld) and
// DS = ES = the PSP. The compiled code assumes one segment for code, data and
// stack (CS = DS = ES = SS) and addresses the stack through the whole of ESP,
// so this sets all four segment registers to the program segment, clears the
// upper half of ESP, zeroes the BSS, calls the viewer's entry and exits to DOS
// with the byte it returns.

        .code16
        .section .text.start, "ax"
        .globl  _start
_start:
        mov     %es, %dx                // the PSP, for the table segment below
        mov     %cs, %ax
        cli                             // SS and ESP change together
        mov     %ax, %ss
        movl    $__stack_top, %esp
        sti
        mov     %ax, %ds
        mov     %ax, %es
        cld                             // the compiler assumes DF = 0

        movw    $__bss_start, %di
        movw    $__bss_end, %cx
        sub     %di, %cx
        xor     %al, %al
        rep stosb

        // The tables are loaded first, right after the 256-byte PSP.
        add     $0x10, %dx
        mov     %dx, dos_tables_segment

        calll   _Z10ViewerMainv         // uint8_t ViewerMain()
        mov     $0x4C, %ah              // terminate with return code AL
        int     $0x21

        // Paragraph of the table segment, reached through FS (dos/tables.cpp).
        .data
        .globl  dos_tables_segment
        .balign 2
dos_tables_segment:
        .word   0

        .section .note.GNU-stack, "", @progbits
