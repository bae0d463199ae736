-- The run-around pair's sensible/total caption in Finnish names the whole figure, as the water
-- coil form's does, now that the form gives a caption the room it needs. Our own sample text.

UPDATE "Finnish" SET DESCR = 'Tunto-/kokonaisteho' WHERE IDDESCR = 147256;
