/*
 * The FreeType modules the browser build registers: the game's fonts are TrueType, drawn
 * anti-aliased, so the other font drivers, the hinters and the other renderers stay out of the
 * download (about a fifth of the code).
 */

FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )

/* EOF */
