# The library's static archive, when configure built it: brought up to date
# (a CMake build that does nothing when no library source changed) before
# the module, which is linked again only when the archive changed.
ifneq ($(LETRADO_ARCHIVE_BUILD),)
$(LETRADO_SHARED_DEPENDENCIES): letrado-archive-sources
	@$(LETRADO_ARCHIVE_BUILD) >/dev/null
.PHONY: letrado-archive-sources
endif
