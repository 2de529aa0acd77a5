/* Lays out a DOS MZ executable and writes its header itself, so that
 * `objcopy -O binary` gives the finished .EXE. No relocations: the program
 * finds its segments from CS and the PSP at start (dos/crt0.S).
 *
 *   file offset 0    the 32-byte MZ header
 *               32   the table segment (FS): constant tables, up to 64 KB
 *               ...  the program segment (CS = DS = ES = SS): code, read-only
 *                    data and data; BSS and the stack follow in memory
 *
 * Both segments start at offset 0 of their own paragraph, so every section
 * below has VMA 0 and a distinct load address. Blocks that DOS allocates for
 * the heap come right after the program's memory, and pointers to them are
 * offsets from DS, so the program segment leaves room for them below 64 KB. */

OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

STACK_BYTES = 8192;
HEAP_ROOM = 4096;
HEADER_BYTES = 32;

SECTIONS
{
  .header 0 : AT(0)
  {
    SHORT(0x5A4D)                                /* "MZ" */
    SHORT(__file_bytes % 512)                    /* bytes in the last page */
    SHORT((__file_bytes + 511) / 512)            /* 512-byte pages */
    SHORT(0)                                     /* relocations */
    SHORT(HEADER_BYTES / 16)                     /* header paragraphs */
    SHORT(__extra_paragraphs)                    /* minimum allocation */
    SHORT(__extra_paragraphs)                    /* maximum: leave the rest free */
    SHORT(__program_paragraph)                   /* SS, from the load segment */
    SHORT(__stack_top)                           /* SP */
    SHORT(0)                                     /* checksum */
    SHORT(_start)                                /* IP */
    SHORT(__program_paragraph)                   /* CS, from the load segment */
    SHORT(0x1C)                                  /* relocation table offset */
    SHORT(0)                                     /* overlay number */
    . = HEADER_BYTES;
  }

  .tables 0 : AT(HEADER_BYTES)
  {
    *(.tables .tables.*)
    . = ALIGN(16);
  }
  __program_paragraph = SIZEOF(.tables) / 16;

  .program 0 : AT(HEADER_BYTES + SIZEOF(.tables))
  {
    *(.text.start)
    *(.text .text.*)
    *(.rodata .rodata.*)
    *(.data .data.*)
    . = ALIGN(16);
  }
  __file_bytes = HEADER_BYTES + SIZEOF(.tables) + SIZEOF(.program);

  .bss SIZEOF(.program) (NOLOAD) :
  {
    __bss_start = .;
    *(.bss .bss.*)
    *(COMMON)
    __bss_end = .;
    . = ALIGN(16);
    . += STACK_BYTES;
    __stack_top = .;
  }
  __extra_paragraphs = (__stack_top - SIZEOF(.program)) / 16;

  .init_array : { *(.init_array .init_array.* .ctors .ctors.*) }

  /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.fini_array .dtors) }
}

ASSERT(SIZEOF(.tables) <= 0x10000, "the tables exceed their 64 KB segment")
ASSERT(__stack_top <= 0x10000 - HEAP_ROOM,
       "code, data, BSS and stack leave no room for the heap in the 64 KB program segment")
ASSERT(SIZEOF(.init_array) == 0, "static constructors are not run by the DOS start-up code")
